# Runs the validator command that follows "--" and fails on any remark it makes.
#   cmake -P ExpectNoRemarks.cmake -- VALIDATOR ARGUMENT...
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Checks.cmake)
script_arguments(command)
expect_no_remarks(${command})
